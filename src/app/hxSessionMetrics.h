#pragma once
// Describes to the engine's game-state store which usage figures to record for a play session: the session
// record and four progress records after 15, 30, 45 and 59 minutes of play.

void StartSessionMetrics();
