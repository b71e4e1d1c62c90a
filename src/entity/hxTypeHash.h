#pragma once
// The entity system's component type ids are the application's type hash.

#include "app/hxTypeHash.h"
