/*
 * Declares the binding functions that let AdOffersInstaller register each offer without including
 * its classes.
 */
#pragma once

#include "platform/container/container.h"

namespace tessary::ads {

void BindInGameVideoButton(Container& container);
void BindInGameVideoTutorial(Container& container);
void BindPostShopOffer(Container& container);
void BindStarMultiplier(Container& container);

}  // namespace tessary::ads
