-- glowworms: written by tools/content/build_scenes.py from tools/content/scenes/orchard.scene
Emitter{ blend = "add", area = {700, 120}, burst = 10, rate = 3, max = 22, life = {3, 6}, speed = {4, 12}, wander = 30, drag = 0.5, colour = {"D8FF70FF", "FFF8A0FF", "B0FF60FF"}, alpha = {0, 1, 0.6, 1, 0}, scale = {0.5, 0.9, 0.6} }
