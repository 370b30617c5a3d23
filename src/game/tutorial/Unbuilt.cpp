// What the rest of the game already calls of the tutorial, until it is built.
#include "engine/Unbuilt.h"

#include "game/tutorial/Hints.h"
#include "game/tutorial/Tips.h"

void Objectives::ShowGUIArrow() { Unbuilt(); }
void Objectives::SlideGUI() { Unbuilt(); }
void Objectives::DrawPanel() { Unbuilt(); }
void Objectives::ShowHand(Vec3 /*loc*/) { Unbuilt(); }
void Objectives::HideHand() { Unbuilt(); }
void Objectives::HandUpdate() { Unbuilt(); }
void Objectives::CheckTips() { Unbuilt(); }
