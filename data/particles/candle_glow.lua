-- A warm glow flickering round a flame, with a thin wisp rising from it.
Emitter{
    blend = "add", rate = 20, max = 30, life = {0.4, 0.7}, radius = 4,
    colour = "FFB050FF", alpha = {0, 0.35, 0}, scale = {3, 4.5},
}
Emitter{
    rate = 3, life = {1.5, 2.2}, speed = {12, 20}, direction = 0, spread = 12, wander = 8, y = -20,
    colour = "A0A0A0FF", alpha = {0, 0.25, 0}, scale = {0.6, 2},
}
