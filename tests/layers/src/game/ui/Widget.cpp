#include "Widget.h"

#include "../screens/Home.h"
// #include "game/screens/Home.h"
