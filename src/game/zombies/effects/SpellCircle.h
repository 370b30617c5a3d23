#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"

/// The double ring that marks where a skill was used. It draws in as it appears, then swells and fades.
class SpellCircle : public Component {
  public:
    void Init() override;
    void Start() override;
    void Update() override;

    Ref<Object> secondCircle;  ///< The inner ring, which turns the other way.

  private:
    void SetAlpha(float alpha) const;

    float spawnTime_ = 0;
    Vec3 initScale_;
};

namespace Passive {

inline Template aYellowSpell;
inline Template aGreenSpell;
inline Template aWhiteSpell;

/// Shows one of those circles over the area of a skill.
void ShowSpellCircle(const Template& circle, Vec3 centre, float area);

}  // namespace Passive
