-- 25 points: the figures rise from the item and fade.
Emitter{
    texture = "fx/score/plus25.png", burst = 1, direction = 0, spread = 0, speed = 70, drag = 0.8,
    life = 1.4, alpha = {1, 1, 1, 0}, scale = {0.6, 1.0, 1.0, 1.1},
}
