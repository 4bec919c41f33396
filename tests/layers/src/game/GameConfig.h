#pragma once
#include "game/text/Words.h"
