-- fireflies: written by tools/content/build_scenes.py from tools/content/scenes/greenhouse.scene
Emitter{ blend = "add", area = {420, 160}, burst = 6, rate = 2, max = 14, life = {3, 6}, speed = {4, 14}, wander = 30, drag = 0.5, colour = {"D8FF70FF", "FFF8A0FF"}, alpha = {0, 1, 0.6, 1, 0}, scale = {0.5, 0.9, 0.6} }
