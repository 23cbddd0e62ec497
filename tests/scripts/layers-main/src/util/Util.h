// A fixture header of the library the client parts use.
#pragma once
