#include "libs/yookassa/YookassaPaymentData.h"

#include "engine/base/NumberFormat.h"

namespace Yookassa {

std::string YookassaPaymentData::localizedPrice() const {
    return Engine::NumberFormat::ToText(cost) + " " + currency.value_or("");
}

}  // namespace Yookassa
