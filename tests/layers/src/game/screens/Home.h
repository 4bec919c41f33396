#pragma once
#include "game/care/washing/Soap.h"
