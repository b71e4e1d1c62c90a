Emitter{ texture = "particles/star.png", blend = "add", burst = 12, rate = 20, duration = 0.5,
         life = {0.4, 0.9}, speed = {20, 80}, spread = 360, gravity = {0, 30}, drag = 0.5,
         colour = {"FFFFFFFF", "FFE080FF"}, alpha = {0, 1, 0}, scale = {0.5, 1.2, 0.2},
         rotation = {0, 360}, spin = {-90, 90}, area = {20, 20} }
CreateFx{ file = "ring.lua", x = 1, y = 2, layer = -1 }
