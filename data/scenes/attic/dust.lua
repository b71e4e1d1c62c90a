-- dust: written by tools/content/build_scenes.py from tools/content/scenes/attic.scene
Emitter{ blend = "add", area = {300, 360}, rate = 6, max = 40, life = {4, 7}, speed = {2, 8}, wander = 12, colour = "FFF2C8FF", alpha = {0, 0.7, 0.7, 0}, scale = {0.2, 0.35} }
