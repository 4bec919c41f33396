#pragma once
#include "game/care/Frame.h"
#include "game/rooms/Room.h"
