#include "catalogue/TNMediaList.h"
