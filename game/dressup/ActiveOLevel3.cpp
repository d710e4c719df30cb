#include "game/dressup/ActiveOLevel3.h"

#include "game/dressup/ActiveLevel3.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

void ActiveOLevel3::describe(engine::ClassBuilder<ActiveOLevel3>& c) {
    using T = ActiveOLevel3;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug);
}

void ActiveOLevel3::update() {
    using Record = ActiveLevel3;
    replayPass({{Dress, Record::Dressisactive},
                {hair, Record::hairisactive},
                {socks, Record::socksisactive},
                {Sunglasses, Record::Sunglassesisactive},
                {Earrings, Record::Earringsisactive},
                {jewelry, Record::jewelryisactive},
                {bug, Record::bugisactive}});
}

} // namespace game
