#include "dessins.h"
