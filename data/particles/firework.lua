-- A rocket rises, then bursts into falling sparks.
Emitter{
    burst = 1, direction = 0, spread = 10, speed = 320, life = 0.9,
    gravity = {0, 250}, colour = "FFE0A0FF", scale = 0.6,
    onDeath = {
        blend = "add", burst = 60, life = {0.8, 1.4}, speed = {60, 180}, drag = 0.6,
        gravity = {0, 90}, colour = {"FFFFFFFF", "FF6040FF", "802010FF"}, alpha = {1, 1, 0}, scale = {1, 0.3},
    },
}
