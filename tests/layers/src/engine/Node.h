#pragma once
#include "game/ui/Widget.h"
