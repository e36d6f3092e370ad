function a(x)
{
  return x;
}
function a (y, z)
{
}
  }  
function ab(){}	FUNCTION  Cast(q)
  }
functional()
}
function
function c
