function café(x)
{
	«quoted»
}
