#include "RecordingSetting.h"
