#include "SoundLog.h"

Q_LOGGING_CATEGORY(lcSound, "mirelo.sound")
