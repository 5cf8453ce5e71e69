#include "screens/ROOT_ScoreBased_HUD.h"
