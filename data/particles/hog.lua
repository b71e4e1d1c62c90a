-- The twinkle over a close-up area that still hides items of the find list (casual mode).
Emitter{
    texture = "particles/star.png", blend = "add", radius = 40,
    rate = 3, life = {0.8, 1.2}, spin = {-60, 60},
    colour = "FFF0B0FF", alpha = {0, 1, 0}, scale = {0.2, 0.9, 0.2},
}
