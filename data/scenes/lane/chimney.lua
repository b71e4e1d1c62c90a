-- chimney: written by tools/content/build_scenes.py from tools/content/scenes/lane.scene
Emitter{ y = -10, rate = 5, life = {2.5, 4}, speed = {16, 26}, direction = 10, spread = 14, wander = 8, colour = {"D8D2C8FF", "F4F0EAFF"}, alpha = {0, 0.45, 0}, scale = {1.2, 4.5}, spin = {-15, 15} }
