#pragma once
#include "game/dog/Pet.h"
