// Resource numbers, shared by lunacron.rc and the code. Plain defines: windres reads this too.
#pragma once

#define LUNACRON_ICON 1
#define LUNACRON_MANIFEST 1

#define LUNACRON_FACE_FIRST 100   // face60, face120, face240
#define LUNACRON_PHASE_FIRST 200  // phase00 .. phase16
#define LUNACRON_PHASE_MASK 300
#define LUNACRON_ICON16_PICTURE 301
#define LUNACRON_ICON32_PICTURE 302
