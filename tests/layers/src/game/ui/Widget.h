#pragma once
#include "Missing.h"
#include "engine/Node.h"
