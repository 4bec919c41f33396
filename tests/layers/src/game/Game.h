#pragma once
#include "game/screens/Home.h"
