// The server-message payloads: generated from the event column of the command schema.
#pragma once

#include "events/catalog/CMessageEvent.gen.h"
