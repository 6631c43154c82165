#pragma once
// What code below the shell (the return model, the calculation) may reach of
// the application object, without any window class: the settings record and
// the edition value. The application object fills these when it is built;
// tests fill them without one.
class CT1AppConfig;

class AppServices
{
public:
    // Edition value: 2 the NETFILE edition (this one), 1 the EFILE edition.
    inline static unsigned char s_appPurpose = 2;

    static CT1AppConfig *config() { return s_config; }
    static void setConfig(CT1AppConfig *config);

private:
    inline static CT1AppConfig *s_config = nullptr;
};
