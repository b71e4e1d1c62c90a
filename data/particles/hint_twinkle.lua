-- The quieter twinkle over any other close-up area (casual mode).
Emitter{
    texture = "particles/star.png", blend = "add", radius = 40,
    rate = 1.2, life = {0.8, 1.2}, spin = {-60, 60},
    colour = "C0E0FFFF", alpha = {0, 0.8, 0}, scale = {0.2, 0.7, 0.2},
}
