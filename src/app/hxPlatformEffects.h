#pragma once
// Gives the framework's effect hooks the platform's sprites at start-up: mini-game sparkles are particle
// sprites running their effect script, spot-the-difference markers and software cursors are animating
// sprites. Removing them restores the framework's stand-ins.

void hxInstallPlatformEffects();
void hxRemovePlatformEffects();
