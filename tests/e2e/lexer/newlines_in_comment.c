/* one
   two
*/
	$ x
