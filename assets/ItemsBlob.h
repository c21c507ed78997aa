// The generated items, packed at build time. Registering makes them readable under ":/items/NAME",
// ":/library/Name.png" and ":/data/file".
#pragma once

namespace tz
{
bool registerItemsBlob();
}
