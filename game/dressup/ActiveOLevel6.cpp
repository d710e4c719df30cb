#include "game/dressup/ActiveOLevel6.h"

#include "game/dressup/ActiveLevel6.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

void ActiveOLevel6::describe(engine::ClassBuilder<ActiveOLevel6>& c) {
    using T = ActiveOLevel6;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug);
}

void ActiveOLevel6::update() {
    using Record = ActiveLevel6;
    replayPass({{Dress, Record::Dressisactive},
                {hair, Record::hairisactive},
                {socks, Record::socksisactive},
                {Sunglasses, Record::Sunglassesisactive},
                {Earrings, Record::Earringsisactive},
                {jewelry, Record::jewelryisactive},
                {bug, Record::bugisactive}});
}

} // namespace game
