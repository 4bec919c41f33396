#pragma once
#include "app/Main.h"
#include "engine/Node.h"
