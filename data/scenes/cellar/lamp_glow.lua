-- lamp_glow: written by tools/content/build_scenes.py from tools/content/scenes/cellar.scene
Emitter{ blend = "add", area = {30, 10}, rate = 18, max = 30, life = {0.5, 0.9}, colour = "FFC060FF", alpha = {0, 0.25, 0}, scale = {4, 6} }
