#include "settings/WordList.h"
