-- A soft grey cloud that rises, spreads and thins out.
Emitter{
    burst = 14, area = {30, 10},
    life = {1.2, 1.8}, speed = {10, 30}, direction = 0, spread = 60,
    gravity = {0, -15}, drag = 0.8, wander = 20,
    colour = {"8A8A8AFF", "D0D0D0FF"}, alpha = {0, 0.6, 0},
    scale = {1.5, 4.0}, spin = {-30, 30},
}
