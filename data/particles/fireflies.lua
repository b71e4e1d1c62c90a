-- Glowing dots drifting over the whole screen, for ever (splash pictures and main menu). The panel that
-- shows it sits at the screen's top left corner, so these are screen coordinates.
Emitter{
    blend = "add", area = {1366, 560}, x = 683, y = 440,
    burst = 14, rate = 5, max = 32,
    life = {3, 6}, speed = {5, 20}, wander = 40, drag = 0.5,
    colour = {"D8FF70FF", "FFF8A0FF", "B0FF60FF"}, alpha = {0, 1, 0.7, 1, 0},
    scale = {0.8, 1.6, 1.0},
}
