-- A short burst of stars that fade and shrink: found items, solved mini-game pieces.
Emitter{
    texture = "particles/star.png", blend = "add",
    burst = 24, radius = 12,
    life = {0.5, 0.9}, speed = {30, 90}, drag = 1.5,
    colour = {"FFFFFFFF", "FFE9A0FF"}, alpha = {1, 1, 0},
    scale = {0.3, 1.0, 0.2}, rotation = {0, 90}, spin = {-120, 120},
}
