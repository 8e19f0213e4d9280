#pragma once
// The fifteen Schedule 16 builders, one per form and edition.
#include "schedules/builders/JVBeppyou.h"
#include "schedules/builders/JVBeppyou1601.h"
#include "schedules/builders/JVBeppyou1602.h"
#include "schedules/builders/JVBeppyouIkkatu.h"
#include "schedules/builders/JVBeppyouKurinobe.h"
#include "schedules/builders/JVBeppyouShougaku.h"
#include "schedules/settings/BepInfoBlock.h"
