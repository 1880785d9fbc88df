/*
 * Defines the logging category that DataLog.h declares, under its filter name.
 */
#include "DataLog.h"

Q_LOGGING_CATEGORY(lcData, "mirelo.data")
