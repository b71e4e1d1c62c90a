#pragma once
// The entity system's component type ids are the application's type hash.

#include "core/hxTypeHash.h"
