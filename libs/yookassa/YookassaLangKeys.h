#pragma once
// The payment form's four texts; the built-ins stand until the store reads them from the
// language table.

#include <string>

namespace Yookassa {

struct YookassaLangKeys {
    std::string email = "Укажите email, мы отправим на него чек об оплате покупки";
    std::string next = "Далее";
    std::string error = "Произошла ошибка";
    std::string externalBrowser =
        "Совершите платеж в открывшемся окне браузера и после этого закройте это окно";
};

}  // namespace Yookassa
