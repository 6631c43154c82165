#include "AppServices.h"
#include "CModelContext.h"
#include "CT1AppConfig.h"

void AppServices::setConfig(CT1AppConfig *config)
{
    s_config = config;
    if (config)
        CModelContext::setSettingsSource([config] { return config->calcSettings(); });
    else
        CModelContext::setSettingsSource(nullptr);
}
