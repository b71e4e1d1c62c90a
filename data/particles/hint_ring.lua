-- The ring of light the hint button puts round what to do next.
Emitter{
    texture = "particles/star.png", blend = "add", radius = 50,
    burst = 40, rate = 30, duration = 1.5, life = {0.6, 1.0}, speed = {5, 15},
    colour = {"FFFFFFFF", "A0D0FFFF"}, alpha = {0, 1, 0}, scale = {0.4, 1.0, 0.2},
}
