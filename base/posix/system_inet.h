#pragma once
// Address conversion of the system (inet_pton, in_addr, in6_addr).
#include <arpa/inet.h>
