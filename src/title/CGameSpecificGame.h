#pragma once
// Fernwood's application object.

#include "app/hxCGame.h"

class CGameSpecificGame : public hxCGame {};
