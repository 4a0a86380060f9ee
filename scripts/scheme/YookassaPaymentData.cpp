/*
 * Builds the price text; without a currency it still ends in the space.
 */
#include "scripts/scheme/YookassaPaymentData.h"

#include "engine/base/NumberFormat.h"

namespace Scheme {

std::string YookassaPaymentData::localizedPrice() const {
    return Engine::NumberFormat::ToText(cost) + " " + currency.value_or("");
}

}  // namespace Scheme
