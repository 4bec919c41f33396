#pragma once
#include <string>

#include "game/GameConfig.h"
